#pragma once
// Which kind of build is running, for the components that show or hide things by platform.
#include <string_view>

namespace plataforma {
enum class Tipo { Android, Ios, WebGL, Windows, OSX, Linux };
constexpr Tipo actual() {
#if defined(__ANDROID__)
    return Tipo::Android;
#elif defined(__APPLE__)
    return Tipo::OSX;
#elif defined(_WIN32)
    return Tipo::Windows;
#elif defined(__EMSCRIPTEN__)
    return Tipo::WebGL;
#else
    return Tipo::Linux;
#endif
}
} // namespace plataforma
