#include "app/download/task_info.h"

#include "platform/text.h"

namespace corvanta {
namespace {

constexpr std::size_t filename_characters = 260;

struct FieldSize {
    std::string_view name;
    std::size_t size;
};

constexpr FieldSize task_fields[] = {
    {"stat", 4},
    {"fail_code", 4},
    {"szFilename", 520},
    {"szReserved0", 520},
    {"nTotalSize", 8},
    {"nTotalDownload", 8},
    {"fPercent", 4},
    {"nReserved0", 4},
    {"nSrcTotal", 4},
    {"nSrcUsing", 4},
    {"nReserved1", 4},
    {"nReserved2", 4},
    {"nReserved3", 4},
    {"nReserved4", 4},
    {"nReserved5", 8},
    {"nDonationP2P", 8},
    {"nReserved6", 8},
    {"nDonationOrgin", 8},
    {"nDonationP2S", 8},
    {"nReserved7", 8},
    {"nReserved8", 8},
    {"nSpeed", 4},
    {"nSpeedP2S", 4},
    {"nSpeedP2P", 4},
    {"bIsOriginUsable", 1},
    {"fHashPercent", 4},
    {"IsCreatingFile", 4},
    {"reserved", 256},
};

}  // namespace

void* TaskInfoRecord::task_info_define() {
    buffer_.field_buffer_create({.initial_size = record_size});
    for (const FieldSize& field : task_fields)
        buffer_.field_buffer_add(field.name, field.size);
    task_info_stat(TaskState::paused);
    return task_info_buffer();
}

std::string TaskInfoRecord::task_info_filename() const {
    // One more than the field, so that a name that fills it still ends.
    wchar_t name[filename_characters + 1] = {};
    buffer_.field_buffer_get("szFilename")
        .copy(reinterpret_cast<char*>(name), filename_characters * sizeof(wchar_t));
    return utf16_to_text(name);
}

bool TaskInfoRecord::task_info_filename(std::string_view name) {
    const std::wstring wide = text_to_utf16(name).substr(0, filename_characters - 1);
    return buffer_.field_buffer_set(
        "szFilename", {reinterpret_cast<const char*>(wide.data()), wide.size() * sizeof(wchar_t)});
}

}  // namespace corvanta
