# tabrillo_add_test(<name> SOURCES <files...> LIBS <targets...> [GUI] [LABELS <labels...>]
#                   [TIMEOUT <seconds>])
# One GoogleTest executable, discovered by CTest. GUI tests run on Qt's offscreen platform. Every
# test sees a home in the build tree, so no user's own settings or card database take part.
function(tabrillo_add_test name)
    cmake_parse_arguments(T "GUI" "TIMEOUT" "SOURCES;LIBS;LABELS" ${ARGN})
    add_executable(${name} ${T_SOURCES})
    target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest GTest::gmock GTest::gtest_main)
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tests)
    set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests)
    if(TABRILLO_UNITY_TESTS)
        # Test files share most of their headers and templates: compiled eight at a time, they
        # cost a third less. Names at file scope must then differ between a program's files.
        set_target_properties(${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
    endif()
    # No test asks a real router for a port: the one that does starts its own router and says so.
    # Programs a test starts keep their game records in the build tree, not in the user's home.
    set(env "TABRILLO_TEST_DATA=${PROJECT_SOURCE_DIR}/tests" "TABRILLO_RUNTIME_DIR=${TABRILLO_RUNTIME_DIR}"
        "TABRILLO_PORT_MAPPING=0"
        "XDG_CONFIG_HOME=${CMAKE_BINARY_DIR}/tests/home/config" "XDG_DATA_HOME=${CMAKE_BINARY_DIR}/tests/home/data")
    if(T_GUI)
        list(APPEND env "QT_QPA_PLATFORM=offscreen")
    endif()
    # The environment goes through an emulator wrapper so that test discovery sees it too (a GUI
    # test binary cannot even list its tests without the offscreen platform).
    set_target_properties(${name} PROPERTIES CROSSCOMPILING_EMULATOR "${CMAKE_COMMAND};-E;env;${env}")
    set(props)
    if(T_LABELS)
        list(APPEND props LABELS "${T_LABELS}")
    endif()
    if(T_TIMEOUT)
        list(APPEND props TIMEOUT ${T_TIMEOUT})
    endif()
    gtest_discover_tests(${name}
        WORKING_DIRECTORY ${CMAKE_BINARY_DIR}/tests
        PROPERTIES ${props}
        DISCOVERY_TIMEOUT 60)
endfunction()

# tabrillo_add_library(<name> <files...>): a static library rooted at src/.
function(tabrillo_add_library name)
    add_library(${name} STATIC ${ARGN})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    if(TABRILLO_UNITY_LIBS)
        # Names at file scope must then differ between a library's files.
        set_target_properties(${name} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE 8)
    endif()
endfunction()

# tabrillo_add_subfolders(): adds every subfolder of the current folder that has a CMakeLists.txt.
function(tabrillo_add_subfolders)
    file(GLOB children LIST_DIRECTORIES true RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/*)
    list(SORT children)
    foreach(child ${children})
        if(IS_DIRECTORY ${CMAKE_CURRENT_SOURCE_DIR}/${child} AND EXISTS ${CMAKE_CURRENT_SOURCE_DIR}/${child}/CMakeLists.txt)
            add_subdirectory(${child})
        endif()
    endforeach()
endfunction()
