# Build helpers: one static library per source folder, header self-checks.

# tarvo_folder_library(name dir...): a static library of every .cpp under the dirs.
function(tarvo_folder_library name)
  set(sources)
  foreach(dir IN LISTS ARGN)
    file(GLOB_RECURSE found CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/${dir}/*.cpp)
    list(APPEND sources ${found})
  endforeach()
  add_library(${name} STATIC ${CMAKE_SOURCE_DIR}/cmake/empty.cpp ${sources})
  # Only the tree root is on the include path: engine code cannot see Classes/.
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
endfunction()

# tarvo_header_checks(target root...): one generated unit per header, each
# including only that header, compiled into an object library.
function(tarvo_header_checks target)
  set(units)
  foreach(root IN LISTS ARGN)
    file(GLOB_RECURSE headers CONFIGURE_DEPENDS RELATIVE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/${root}/*.h)
    foreach(header IN LISTS headers)
      string(MAKE_C_IDENTIFIER ${header} id)
      set(unit ${CMAKE_BINARY_DIR}/header_checks/${id}.cpp)
      set(content "#include \"${header}\"\n")
      if(EXISTS ${unit})
        file(READ ${unit} old)
      else()
        set(old "")
      endif()
      if(NOT old STREQUAL content)
        file(WRITE ${unit} "${content}")
      endif()
      list(APPEND units ${unit})
    endforeach()
  endforeach()
  add_library(${target} OBJECT ${CMAKE_SOURCE_DIR}/cmake/empty.cpp ${units})
  target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR} ${CMAKE_SOURCE_DIR}/Classes)
endfunction()

# tarvo_test_folder(name dir libs...): one test executable for a tests/ folder.
function(tarvo_test_folder name dir)
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/tests/${dir}/*.cpp)
  if(NOT sources)
    return()
  endif()
  add_executable(${name} ${sources})
  target_link_libraries(${name} PRIVATE test_support ${ARGN} GTest::gtest GTest::gmock GTest::gtest_main)
  gtest_discover_tests(${name} WORKING_DIRECTORY ${CMAKE_SOURCE_DIR} DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
                       PROPERTIES ENVIRONMENT "TARVO_SOURCE_DIR=${CMAKE_SOURCE_DIR}")
endfunction()
