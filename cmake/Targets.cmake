# A target is made of whole folders, so a new file needs no change to the build.

set(IRONBOUT_UNOPTIMISED "" CACHE STRING "Libraries to build without optimisation while working on them: game;scenes")

function(ironbout_sources result)
    list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    set(${result} ${sources} PARENT_SCOPE)
endfunction()

# The headers that nearly every file reads are parsed once a target.
function(ironbout_precompile target)
    target_precompile_headers(${target} PRIVATE
        <algorithm> <array> <chrono> <coroutine> <filesystem> <functional> <map> <memory> <optional> <span> <string>
        <unordered_map> <vector> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp> ${ARGN})
endfunction()

# ironbout_library(NAME FOLDER... LINK LIBRARY...): every source in the folders but main.cpp.
function(ironbout_library name)
    cmake_parse_arguments(PARSE_ARGV 1 ARG "" "" "LINK")
    ironbout_sources(sources ${ARG_UNPARSED_ARGUMENTS})
    list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_link_libraries(${name} PUBLIC ${ARG_LINK})
    if(name IN_LIST IRONBOUT_UNOPTIMISED)
        target_compile_options(${name} PRIVATE -O0)
    endif()
    ironbout_precompile(${name})
endfunction()

# ironbout_program(NAME FOLDER-OR-FILE [INSTALLED] LINK LIBRARY...): INSTALLED for a program that players get, and
# not for the tools that build, measure and test the game.
function(ironbout_program name path)
    cmake_parse_arguments(PARSE_ARGV 2 ARG "INSTALLED" "" "LINK")
    set(sources ${path})
    if(IS_DIRECTORY ${PROJECT_SOURCE_DIR}/${path})
        ironbout_sources(sources ${path})
    endif()
    add_executable(${name} ${sources})
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tools)
    target_link_libraries(${name} PRIVATE ${ARG_LINK} CLI11::CLI11)
    if(ARG_INSTALLED)
        install(TARGETS ${name})
    endif()
endfunction()
