set(precompiled_headers
    <algorithm> <array> <cmath> <coroutine> <cstdint> <deque> <filesystem> <functional> <map> <memory> <optional>
    <set> <span> <string> <string_view> <unordered_map> <vector> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

# fivelane_layer(NAME FOLDER [EXCLUDE regex]) builds every source under FOLDER. Layers are object libraries, because
# a component registers itself and is often named by nothing but a template.
function(fivelane_layer name folder)
    cmake_parse_arguments(layer "" "EXCLUDE" "" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${folder}/*.cpp)
    if(layer_EXCLUDE)
        list(FILTER sources EXCLUDE REGEX ${layer_EXCLUDE})
    endif()
    add_library(${name} OBJECT ${sources})
    target_link_libraries(${name} PRIVATE options)
    target_precompile_headers(${name} PRIVATE ${precompiled_headers})
endfunction()
