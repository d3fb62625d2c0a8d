# Each library becomes the target PkgConfig::<name>.
find_package(PkgConfig REQUIRED)
foreach(library IN ITEMS SDL2_mixer bullet cpp-httplib fmt freetype2 glesv2 gmock imgui libcurl librsvg-2.0
                         polyclipping pugixml sdl2 spdlog sqlite3 stb zlib)
    pkg_check_modules(${library} REQUIRED QUIET IMPORTED_TARGET ${library})
endforeach()
find_package(Threads REQUIRED)

# SDL2_mixer passes on its codecs' -D_DEFAULT_SOURCE and the like, with which the precompiled headers cannot be used.
set_target_properties(PkgConfig::SDL2_mixer PROPERTIES INTERFACE_COMPILE_OPTIONS "")
