# Most of a compile here is parsing headers: Qt's and GoogleTest's are read
# again by every file. Precompiled headers read them once per target, unity
# batches read them once per batch, and the tests skip the optimiser's
# heavy passes, which they do not need to find a fault.

find_program(DZ_CCACHE ccache)
if(DZ_CCACHE AND NOT CMAKE_CXX_COMPILER_LAUNCHER)
  set(CMAKE_CXX_COMPILER_LAUNCHER ${DZ_CCACHE})
endif()

set(DZ_STD_PRECOMPILED <string> <string_view> <vector> <optional> <algorithm> <array> <functional>
                       <memory> <span> <filesystem> <map> <sstream>)
set(DZ_QT_PRECOMPILED <QApplication> <QString> <QWidget> <QDialog> <QLineEdit> <QPushButton> <QKeyEvent>
                      <QImage> <QPainter> <QFontMetrics> <QTimer> <QLabel> <QMenu> <QToolBar>)

# Files of a target compiled in batches. File-local names must therefore be
# unique within a library: the build says so when two of them meet.
set(DZ_UNITY_BATCH 12 CACHE STRING "Files per unity batch (0: a library in one batch, to find clashing names)")
function(dz_unity)
  set_target_properties(${ARGN} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${DZ_UNITY_BATCH})
endfunction()

function(dz_precompile_std target)
  target_precompile_headers(${target} PRIVATE ${DZ_STD_PRECOMPILED})
endfunction()

function(dz_precompile_qt target)
  target_precompile_headers(${target} PRIVATE ${DZ_STD_PRECOMPILED} ${DZ_QT_PRECOMPILED})
endfunction()

# A test program: precompiled GoogleTest (and Qt when it uses it), and no
# optimisation: the code under test comes optimised from its libraries, and
# the optimiser's passes cost the test files more time than they save.
function(dz_test_program target)
  set(options QT)
  cmake_parse_arguments(arg "${options}" "" "" ${ARGN})
  set(headers ${DZ_STD_PRECOMPILED} <gtest/gtest.h> <gmock/gmock.h>)
  if(arg_QT)
    list(APPEND headers ${DZ_QT_PRECOMPILED} <QTest>)
  endif()
  target_precompile_headers(${target} PRIVATE ${headers})
  target_compile_options(${target} PRIVATE $<$<CONFIG:RelWithDebInfo>:-O0 -g1>)
  dz_unity(${target})
endfunction()
