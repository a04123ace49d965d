# The core layer: plain C++ with no Qt. Kept apart so that the fuzzing build
# can compile it alone with clang.
set(dz_src ${CMAKE_CURRENT_LIST_DIR})
file(GLOB DZ_CORE_SOURCES CONFIGURE_DEPENDS
  ${dz_src}/calendar/*.cpp ${dz_src}/store/*.cpp ${dz_src}/repeat/*.cpp
  ${dz_src}/exchange/*.cpp ${dz_src}/find/*.cpp ${dz_src}/settings/*.cpp
  ${dz_src}/alarm/*.cpp ${dz_src}/day_list/*.cpp ${dz_src}/platform/*.cpp)
add_library(core STATIC ${DZ_CORE_SOURCES})
target_include_directories(core PUBLIC ${dz_src})

# The desktop calendar file is read and written with libical, a C library.
find_package(PkgConfig REQUIRED)
pkg_check_modules(LIBICAL REQUIRED IMPORTED_TARGET libical)
target_link_libraries(core PUBLIC PkgConfig::LIBICAL)
