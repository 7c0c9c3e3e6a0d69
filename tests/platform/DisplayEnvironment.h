#pragma once

#include <cstdlib>
#include <optional>
#include <string>

namespace motolane::testing {

// Takes an environment variable away for the life of the object.
class WithoutEnvironment {
public:
    explicit WithoutEnvironment(const char* name) : name_(name) {
        if (const char* value = std::getenv(name)) saved_ = value;
        unsetenv(name);
    }
    ~WithoutEnvironment() {
        if (saved_) setenv(name_, saved_->c_str(), 1);
    }
    WithoutEnvironment(const WithoutEnvironment&) = delete;
    WithoutEnvironment& operator=(const WithoutEnvironment&) = delete;

private:
    const char* name_;
    std::optional<std::string> saved_;
};

}  // namespace motolane::testing
