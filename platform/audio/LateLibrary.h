#pragma once
// A shared library opened at first need rather than at start-up, and the functions taken from
// it, so a machine without it still runs (silent) and start-up does not pay for loading it.
#include <SDL_loadso.h>

#include <string>

class LateLibrary {
public:
    explicit LateLibrary(const char* file) : file_(file), handle_(SDL_LoadObject(file)) {
        if (!handle_) error_ = SDL_GetError();
    }
    template <class F> void take(F& fn, const char* name) {
        if (!handle_) return;
        fn = reinterpret_cast<F>(SDL_LoadFunction(handle_, name));
        if (!fn && error_.empty()) error_ = std::string(file_) + " lacks a function: " + SDL_GetError();
    }
    // Empty when the library and every function taken were found. The library stays loaded.
    const std::string& error() const { return error_; }

private:
    const char* file_;
    void* handle_;
    std::string error_;
};
