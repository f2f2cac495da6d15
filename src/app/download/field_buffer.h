// A growing block of bytes whose fields are added and found by name, for a record that a foreign
// library fills in a layout of its own.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace corvanta {

struct FieldBufferOptions {
    std::size_t alignment = 1;  // every field is padded to a multiple of it
    char fill_byte = '\xCC';
    std::size_t initial_size = 1024;
    std::size_t growth_step = 1024;
};

class FieldBuffer {
public:
    // Starts anew, without fields. Gives the address.
    void* field_buffer_create(const FieldBufferOptions& options = {});
    void field_buffer_free();

    // False when the name is taken or there is no buffer. The buffer may move.
    bool field_buffer_add(std::string_view name, std::size_t size,
                          std::string_view initial_bytes = {});
    // The position from 1, or 0. Names with the same CRC-32 count as the same.
    int field_buffer_find(std::string_view name) const;
    // Empty for a name that is not there.
    std::string field_buffer_get(std::string_view name) const;
    // The bytes are cut to the field's size, or filled up with zeros.
    bool field_buffer_set(std::string_view name, std::string_view bytes);

    std::size_t field_buffer_used_size() const { return used_size_; }
    // Null while there is no buffer.
    void* field_buffer_address() { return bytes_.empty() ? nullptr : bytes_.data(); }

private:
    struct Field {
        std::uint32_t name_crc;
        std::size_t offset;
        std::size_t size;
    };

    void write(const Field& field, std::string_view bytes);

    FieldBufferOptions options_;
    std::vector<char> bytes_;
    std::size_t used_size_ = 0;
    std::vector<Field> fields_;
};

}  // namespace corvanta
