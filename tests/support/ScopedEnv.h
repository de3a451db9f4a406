#pragma once
// Sets an environment variable for the life of the object (a setting read at run time, say), or
// takes it away, and puts back whatever was there before.

#include <cstdlib>
#include <optional>
#include <string>

class ScopedEnv {
public:
    ScopedEnv(const char* name, const std::string& value) : name_(name), old_(current(name)) {
        setenv(name, value.c_str(), 1);
    }
    // Unset for the life of the object.
    explicit ScopedEnv(const char* name) : name_(name), old_(current(name)) { unsetenv(name); }
    ~ScopedEnv() {
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    static std::optional<std::string> current(const char* name) {
        const char* value = std::getenv(name);
        return value ? std::optional<std::string>(value) : std::nullopt;
    }

    const char* name_;
    std::optional<std::string> old_;
};
