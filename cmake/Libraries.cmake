find_package(PkgConfig REQUIRED)
pkg_check_modules(Platform REQUIRED IMPORTED_TARGET sdl2 SDL2_image glesv2 egl bullet openal freetype2)
find_package(SQLite3 REQUIRED)
find_package(nlohmann_json REQUIRED)
find_package(pugixml REQUIRED)
find_package(glm REQUIRED)
find_package(fmt REQUIRED)
find_package(CLI11 REQUIRED)

# What every layer may use.
add_library(options INTERFACE)
target_include_directories(options INTERFACE ${PROJECT_SOURCE_DIR}/src)
target_link_libraries(options INTERFACE glm::glm fmt::fmt)
target_compile_definitions(options INTERFACE GLM_FORCE_CTOR_INIT GLM_FORCE_XYZW_ONLY)
