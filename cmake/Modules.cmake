# The heavy headers that nearly every file needs, compiled once.
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/precompiled.cpp CONTENT "")
add_library(precompiled OBJECT ${PROJECT_BINARY_DIR}/precompiled.cpp)
set(PRECOMPILED_HEADERS
    <algorithm> <array> <chrono> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <optional> <set> <span>
    <string> <unordered_map> <variant> <vector> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)
target_precompile_headers(precompiled PRIVATE ${PRECOMPILED_HEADERS})
# Without them (clang-tidy and editors cannot read GCC's), every file still sees these headers, as the build compiles it.
if(CMAKE_DISABLE_PRECOMPILE_HEADERS)
    foreach(header IN LISTS PRECOMPILED_HEADERS)
        string(REGEX REPLACE "^<(.*)>$" "\\1" header ${header})
        add_compile_options("SHELL:-include ${header}")
    endforeach()
endif()

# add_module(<target> <folder> [USES <module>...] [LIBRARIES <library>...] [EXCLUDE <regex>])
#
# Makes one target of all sources below a folder. The build fails when one of them includes a header of a module that
# USES does not lead to. Its objects are linked whole, so the linker keeps components that only XML names.
function(add_module target folder)
    cmake_parse_arguments(PARSE_ARGV 2 ARG "" "EXCLUDE" "USES;LIBRARIES")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp ${folder}/*.h)
    if(ARG_EXCLUDE)
        list(FILTER sources EXCLUDE REGEX ${ARG_EXCLUDE})
    endif()

    set(visible ${folder})
    foreach(used IN LISTS ARG_USES)
        get_target_property(theirs ${used} VISIBLE_FOLDERS)
        list(APPEND visible ${theirs})
    endforeach()
    list(REMOVE_DUPLICATES visible)

    set(stamp ${CMAKE_CURRENT_BINARY_DIR}/${target}.includes)
    add_custom_command(OUTPUT ${stamp} DEPENDS ${sources} COMMENT "Checking the includes of ${folder}" VERBATIM
        COMMAND ${CMAKE_COMMAND} "-DSOURCES=${sources}" "-DVISIBLE=${visible}" -DSTAMP=${stamp}
                -P ${PROJECT_SOURCE_DIR}/cmake/CheckIncludes.cmake)

    set(objects ${target}_objects)
    add_library(${objects} OBJECT ${sources} ${stamp})
    target_include_directories(${objects} PRIVATE ${PROJECT_SOURCE_DIR}/src ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(${objects} PRIVATE ${ARG_LIBRARIES})
    target_precompile_headers(${objects} REUSE_FROM precompiled)

    add_library(${target} INTERFACE)
    set_target_properties(${target} PROPERTIES VISIBLE_FOLDERS "${visible}")
    target_include_directories(${target} INTERFACE ${PROJECT_SOURCE_DIR}/src ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(${target} INTERFACE $<TARGET_OBJECTS:${objects}> ${ARG_USES} "$<LINK_ONLY:${ARG_LIBRARIES}>")
    add_dependencies(${target} ${objects})
endfunction()

# add_program(<name> <sources> <module>...): one of the programs that ./play builds.
function(add_program name sources)
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE ${ARGN})
    target_precompile_headers(${name} REUSE_FROM precompiled)
    add_dependencies(programs ${name})
endfunction()
