// The outcome of something that can fail: a value, or the reason as a sentence for the user.
//
//     Result<std::string> text = read_file(path);
//     if (!text) return text.failure();
#pragma once

#include <string>
#include <utility>
#include <variant>

namespace corvanta {

struct Failure {
    std::string reason;
};

// `Result<>` carries no value; `return {};` is its success.
template <typename Value = std::monostate>
class [[nodiscard]] Result {
public:
    Result() requires std::is_same_v<Value, std::monostate>
    = default;
    Result(Value value) : outcome_(std::move(value)) {}
    Result(Failure failure) : outcome_(std::move(failure)) {}

    explicit operator bool() const { return outcome_.index() == 0; }

    Value& operator*() { return std::get<Value>(outcome_); }
    const Value& operator*() const { return std::get<Value>(outcome_); }
    Value* operator->() { return &**this; }
    const Value* operator->() const { return &**this; }

    const Failure& failure() const { return std::get<Failure>(outcome_); }
    const std::string& reason() const { return failure().reason; }

private:
    std::variant<Value, Failure> outcome_;
};

}  // namespace corvanta
