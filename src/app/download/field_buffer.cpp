#include "app/download/field_buffer.h"

#include <algorithm>

namespace corvanta {
namespace {

std::uint32_t crc32(std::string_view bytes) {
    constexpr std::uint32_t reflected_polynomial = 0xEDB88320;
    std::uint32_t crc = 0xFFFFFFFF;
    for (const unsigned char byte : bytes) {
        crc ^= byte;
        for (int bit = 0; bit < 8; ++bit)
            crc = crc >> 1 ^ (crc & 1 ? reflected_polynomial : 0);
    }
    return ~crc;
}

}  // namespace

void* FieldBuffer::field_buffer_create(const FieldBufferOptions& options) {
    field_buffer_free();
    options_ = options;
    for (std::size_t* size : {&options_.alignment, &options_.initial_size, &options_.growth_step})
        *size = std::max<std::size_t>(*size, 1);
    bytes_.resize(options_.initial_size);
    return field_buffer_address();
}

void FieldBuffer::field_buffer_free() {
    *this = {};
}

bool FieldBuffer::field_buffer_add(std::string_view name, std::size_t size,
                                   std::string_view initial_bytes) {
    if (bytes_.empty() || field_buffer_find(name)) return false;
    const std::size_t excess = size % options_.alignment;
    const std::size_t padding = excess ? options_.alignment - excess : 0;
    while (bytes_.size() < used_size_ + size + padding)
        bytes_.resize(bytes_.size() + options_.growth_step);

    write(fields_.emplace_back(Field{crc32(name), used_size_, size}), initial_bytes);
    std::fill_n(bytes_.data() + used_size_ + size, padding, options_.fill_byte);
    used_size_ += size + padding;
    return true;
}

int FieldBuffer::field_buffer_find(std::string_view name) const {
    const auto field = std::ranges::find(fields_, crc32(name), &Field::name_crc);
    return field == fields_.end() ? 0 : static_cast<int>(field - fields_.begin()) + 1;
}

std::string FieldBuffer::field_buffer_get(std::string_view name) const {
    const int position = field_buffer_find(name);
    if (!position) return {};
    const Field& field = fields_[position - 1];
    return {bytes_.data() + field.offset, field.size};
}

bool FieldBuffer::field_buffer_set(std::string_view name, std::string_view bytes) {
    const int position = field_buffer_find(name);
    if (position) write(fields_[position - 1], bytes);
    return position != 0;
}

void FieldBuffer::write(const Field& field, std::string_view bytes) {
    char* const start = bytes_.data() + field.offset;
    std::fill(start + bytes.copy(start, field.size), start + field.size, 0);
}

}  // namespace corvanta
