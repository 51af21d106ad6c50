# Shared build rules for every target of the project.

function(brivane_set_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra -Wpedantic -Wnon-virtual-dtor)
  if(BRIVANE_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
endfunction()

if(BRIVANE_SANITIZE)
  add_compile_options(-fsanitize=address,undefined -fno-omit-frame-pointer -fno-sanitize-recover=undefined)
  add_link_options(-fsanitize=address,undefined)
endif()

# brivane_add_library(<name> [SOURCES ...] [DEPS ...])
# One static library per subsystem folder; include paths are rooted at src/ so headers
# are included as "core/Scheduler.h", "net/Connect.h", ... Without SOURCES, every .cpp
# and .h of the calling folder (and of the folders named in SUBDIRS) is taken, so adding a
# class needs no CMake edit. A subfolder with its own CMakeLists.txt is its own library.
function(brivane_add_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;SUBDIRS" ${ARGN})
  if(NOT ARG_SOURCES)
    set(patterns ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
    foreach(sub IN LISTS ARG_SUBDIRS)
      list(APPEND patterns ${CMAKE_CURRENT_SOURCE_DIR}/${sub}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/${sub}/*.h)
    endforeach()
    file(GLOB ARG_SOURCES CONFIGURE_DEPENDS ${patterns})
  endif()
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/include)
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  brivane_set_warnings(${name})
endfunction()

# brivane_add_templates(<library> <module> [QML_FILES ...])
# The view templates of a library as the QML module "brivane.<module>", loaded by URL under
# qrc:/brivane/<module>/. Without QML_FILES, every .qml of the calling folder. The library
# joins BRIVANE_TEMPLATE_LIBRARIES, which the template contract test links, so a new
# module's templates are checked with the others.
function(brivane_add_templates library module)
  cmake_parse_arguments(ARG "" "" "QML_FILES" ${ARGN})
  if(NOT ARG_QML_FILES)
    file(GLOB ARG_QML_FILES CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*.qml)
  endif()
  qt_add_qml_module(${library}
    URI brivane.${module}
    VERSION 1.0
    RESOURCE_PREFIX /
    OUTPUT_DIRECTORY ${CMAKE_CURRENT_BINARY_DIR}/brivane/${module}
    NO_PLUGIN
    QML_FILES ${ARG_QML_FILES})
  set_property(GLOBAL APPEND PROPERTY BRIVANE_TEMPLATE_LIBRARIES ${library})
  set_property(GLOBAL APPEND PROPERTY BRIVANE_TEMPLATE_DIRS ${CMAKE_CURRENT_SOURCE_DIR})
endfunction()

# brivane_add_test(<name> SOURCES ... [DEPS ...] [LABELS ...])
# A GoogleTest executable; every TEST becomes one CTest test. Tests run offscreen.
function(brivane_add_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;LABELS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} brivane_testsupport GTest::gtest GTest::gmock)
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  brivane_set_warnings(${name})
  if(NOT ARG_LABELS)
    set(ARG_LABELS unit)
  endif()
  # The repository root for fixtures and scripts, compiled in (test properties cannot carry
  # a list of environment variables through test discovery).
  target_compile_definitions(${name} PRIVATE BRIVANE_SOURCE_DIR="${PROJECT_SOURCE_DIR}")
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    PROPERTIES LABELS "${ARG_LABELS}" ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()

# brivane_add_folder_tests(<name> [GUI] DEPS ... [LABELS ...])
# One test executable from every *Test.cpp of the calling folder. GUI: the shared main that
# makes an offscreen QGuiApplication; otherwise a main.cpp of the folder, else gtest's.
function(brivane_add_folder_tests name)
  cmake_parse_arguments(ARG "GUI" "" "DEPS;LABELS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*Test.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h
    ${CMAKE_CURRENT_SOURCE_DIR}/main.cpp)
  set(deps ${ARG_DEPS})
  if(ARG_GUI)
    list(APPEND deps brivane_gui_test_main)
  elseif(NOT EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/main.cpp)
    list(APPEND deps GTest::gtest_main)
  endif()
  brivane_add_test(${name} SOURCES ${sources} DEPS ${deps} LABELS ${ARG_LABELS})
endfunction()
