#include "platform/resource.h"

#include <windows.h>

#include "platform/text.h"

namespace corvanta {

std::string_view resource_bytes(std::string_view name) {
    const HRSRC resource = FindResourceW(nullptr, text_to_utf16(name).c_str(), RT_RCDATA);
    if (!resource) return {};
    return {static_cast<const char*>(LockResource(LoadResource(nullptr, resource))),
            SizeofResource(nullptr, resource)};
}

}  // namespace corvanta
