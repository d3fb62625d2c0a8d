# The heavy headers that nearly every file needs, compiled once.
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/precompiled.cpp CONTENT "")
add_library(precompiled OBJECT ${PROJECT_BINARY_DIR}/precompiled.cpp)
target_precompile_headers(precompiled PRIVATE
    <algorithm> <array> <chrono> <cmath> <coroutine> <filesystem> <functional> <map> <memory> <optional> <set> <span>
    <string> <unordered_map> <variant> <vector> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

# add_module(<target> <folder> [USES <module>...] [LIBRARIES <library>...] [EXCLUDE <regex>])
#
# Makes one target of all sources below a folder. The build fails when one of them includes a header of a module that
# USES does not lead to. Modules are object libraries so that the linker keeps components which only XML names.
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

    add_library(${target} OBJECT ${sources} ${stamp})
    set_target_properties(${target} PROPERTIES VISIBLE_FOLDERS "${visible}")
    target_include_directories(${target} PUBLIC ${PROJECT_SOURCE_DIR}/src ${CMAKE_CURRENT_SOURCE_DIR})
    target_link_libraries(${target} INTERFACE $<TARGET_OBJECTS:${target}> PUBLIC ${ARG_USES} PRIVATE ${ARG_LIBRARIES})
    target_precompile_headers(${target} REUSE_FROM precompiled)
endfunction()

# add_program(<name> <main file> <module>...): one of the programs that ./play builds.
function(add_program name main)
    add_executable(${name} ${main})
    target_link_libraries(${name} PRIVATE ${ARGN})
    add_dependencies(programs ${name})
endfunction()
