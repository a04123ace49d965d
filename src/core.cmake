# The core layer: plain C++ with no Qt. Kept apart so that the fuzzing build
# can compile it alone with clang.
set(dz_src ${CMAKE_CURRENT_LIST_DIR})
file(GLOB DZ_CORE_SOURCES CONFIGURE_DEPENDS
  ${dz_src}/calendar/*.cpp ${dz_src}/store/*.cpp ${dz_src}/repeat/*.cpp
  ${dz_src}/exchange/*.cpp ${dz_src}/find/*.cpp ${dz_src}/settings/*.cpp
  ${dz_src}/alarm/*.cpp ${dz_src}/day_list/*.cpp ${dz_src}/platform/*.cpp ${dz_src}/sync/*.cpp)
# Desktop calendar files are read and written with libical, a C library
# that brings ICU along: loading them costs a process more than its whole
# one-day list, so only the programs that exchange calendar files link them,
# and the core leaves them out.
set(DZ_CALENDAR_FILE_SOURCES
  ${dz_src}/exchange/calendar_import.cpp ${dz_src}/exchange/calendar_export.cpp
  ${dz_src}/platform/calendar_events.cpp ${dz_src}/platform/ical_calendar_store.cpp)
# The sync with a vdir reads and writes calendar files too, through a
# format of its own that these files give it; the rest of the sync is core,
# so that the tool runs a sync that reads and writes no calendar file alone.
list(APPEND DZ_CALENDAR_FILE_SOURCES ${dz_src}/sync/calendar_members.cpp ${dz_src}/sync/schedule_sync.cpp)
list(REMOVE_ITEM DZ_CORE_SOURCES ${DZ_CALENDAR_FILE_SOURCES})
add_library(core STATIC ${DZ_CORE_SOURCES})
target_include_directories(core PUBLIC ${dz_src})
dz_unity(core)
dz_precompile_std(core)
find_package(PkgConfig REQUIRED)
pkg_check_modules(LIBICAL REQUIRED IMPORTED_TARGET libical)
add_library(calendar_file STATIC ${DZ_CALENDAR_FILE_SOURCES})
target_link_libraries(calendar_file PUBLIC core PkgConfig::LIBICAL)
dz_unity(calendar_file)
