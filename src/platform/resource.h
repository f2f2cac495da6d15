// The pictures that the build embeds from assets/.
#pragma once

#include <string_view>

namespace corvanta {

// The resource number of the program's icon, which every window carries.
inline constexpr int program_icon_id = 129;

// The bytes of a picture, by its file name without folder and extension; empty when there is none.
// They live as long as the program.
std::string_view resource_bytes(std::string_view name);

}  // namespace corvanta
