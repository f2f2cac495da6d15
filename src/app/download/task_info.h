// What the download engine tells about one task, in the engine's own packed layout.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "app/download/field_buffer.h"

namespace corvanta {

enum class TaskState : std::int32_t { failed = 1, paused = 2, downloading = 3, finished = 4 };

class TaskInfoRecord {
public:
    static constexpr std::size_t record_size = 1429;

    // Makes the record, and gives its address. Until then every field reads as zero and takes no
    // value.
    void* task_info_define();
    void task_info_free() { buffer_.field_buffer_free(); }
    void* task_info_buffer() { return buffer_.field_buffer_address(); }

    // Sizes are bytes, speeds bytes a second, and the percentage runs from 0 to 1.
    TaskState task_info_stat() const { return get<TaskState>("stat"); }
    bool task_info_stat(TaskState value) { return set("stat", value); }
    std::int32_t task_info_fail_code() const { return get<std::int32_t>("fail_code"); }
    bool task_info_fail_code(std::int32_t value) { return set("fail_code", value); }
    std::string task_info_filename() const;
    bool task_info_filename(std::string_view name);
    std::int64_t task_info_total_size() const { return get<std::int64_t>("nTotalSize"); }
    bool task_info_total_size(std::int64_t value) { return set("nTotalSize", value); }
    std::int64_t task_info_downloaded() const { return get<std::int64_t>("nTotalDownload"); }
    bool task_info_downloaded(std::int64_t value) { return set("nTotalDownload", value); }
    float task_info_percent() const { return get<float>("fPercent"); }
    bool task_info_percent(float value) { return set("fPercent", value); }
    std::int32_t task_info_sources() const { return get<std::int32_t>("nSrcTotal"); }
    bool task_info_sources(std::int32_t value) { return set("nSrcTotal", value); }
    std::int32_t task_info_sources_used() const { return get<std::int32_t>("nSrcUsing"); }
    bool task_info_sources_used(std::int32_t value) { return set("nSrcUsing", value); }
    std::int64_t task_info_from_peers() const { return get<std::int64_t>("nDonationP2P"); }
    bool task_info_from_peers(std::int64_t value) { return set("nDonationP2P", value); }
    std::int64_t task_info_from_origin() const { return get<std::int64_t>("nDonationOrgin"); }
    bool task_info_from_origin(std::int64_t value) { return set("nDonationOrgin", value); }
    std::int64_t task_info_from_servers() const { return get<std::int64_t>("nDonationP2S"); }
    bool task_info_from_servers(std::int64_t value) { return set("nDonationP2S", value); }
    std::int32_t task_info_speed() const { return get<std::int32_t>("nSpeed"); }
    bool task_info_speed(std::int32_t value) { return set("nSpeed", value); }
    std::int32_t task_info_server_speed() const { return get<std::int32_t>("nSpeedP2S"); }
    bool task_info_server_speed(std::int32_t value) { return set("nSpeedP2S", value); }
    std::int32_t task_info_peer_speed() const { return get<std::int32_t>("nSpeedP2P"); }
    bool task_info_peer_speed(std::int32_t value) { return set("nSpeedP2P", value); }
    std::uint8_t task_info_origin_usable() const { return get<std::uint8_t>("bIsOriginUsable"); }
    bool task_info_origin_usable(std::uint8_t value) { return set("bIsOriginUsable", value); }
    std::int32_t task_info_creating_file() const { return get<std::int32_t>("IsCreatingFile"); }
    bool task_info_creating_file(std::int32_t value) { return set("IsCreatingFile", value); }

private:
    template <typename Number>
    Number get(std::string_view field) const {
        Number value{};
        buffer_.field_buffer_get(field).copy(reinterpret_cast<char*>(&value), sizeof value);
        return value;
    }

    bool set(std::string_view field, auto value) {
        return buffer_.field_buffer_set(field, {reinterpret_cast<char*>(&value), sizeof value});
    }

    FieldBuffer buffer_;
};

}  // namespace corvanta
