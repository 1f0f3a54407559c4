# harrowmark_sources(<variable> <pattern>...): the files that match, kept up to date by the build.
function(harrowmark_sources variable)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS ${ARGN})
  set(${variable} ${files} PARENT_SCOPE)
endfunction()

# harrowmark_library(<name> FOLDERS <folder>... [EXCLUDE <regex>] [USES <target>...] [PRIVATE <target>...])
function(harrowmark_library name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "EXCLUDE" "FOLDERS;USES;PRIVATE")
  list(TRANSFORM arg_FOLDERS APPEND "/*.cpp")
  harrowmark_sources(sources ${arg_FOLDERS})
  if(arg_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX ${arg_EXCLUDE})
  endif()
  add_library(${name} STATIC ${sources} ${PROJECT_SOURCE_DIR}/cmake/empty.cpp)
  target_link_libraries(${name} PUBLIC common ${arg_USES} PRIVATE ${arg_PRIVATE})
  target_precompile_headers(${name} REUSE_FROM common)
endfunction()

# What all code shares, and the library headers that nearly every file includes, compiled once.
add_library(common STATIC cmake/empty.cpp)
target_include_directories(common PUBLIC src)
target_compile_definitions(common PUBLIC GLM_FORCE_CTOR_INIT)
target_link_libraries(common PUBLIC fmt::fmt glm::glm)
target_precompile_headers(common PRIVATE
  <algorithm> <array> <chrono> <cmath> <coroutine> <deque> <filesystem> <functional> <map> <memory>
  <optional> <ranges> <set> <span> <string> <unordered_map> <variant> <vector>
  <fmt/format.h> <glm/common.hpp> <glm/geometric.hpp> <glm/vec2.hpp> <glm/vec3.hpp>)
