# SPDX-FileCopyrightText: 2026 The Marlowick developers
# SPDX-License-Identifier: MIT
#
# The scripted platforms the tests, the benchmarks and the fuzz targets share,
# built once, linked by each: ScriptedServices for the rules alone (Qt Core
# and Qt Test, no windows), FakeServices for the windows over them.
if(NOT TARGET marlowick_fakes)
    find_package(Qt6 REQUIRED COMPONENTS Test)
    add_library(marlowick_core_fakes STATIC ${CMAKE_CURRENT_LIST_DIR}/ScriptedServices.h
        ${CMAKE_CURRENT_LIST_DIR}/ScriptedServices.cpp ${CMAKE_CURRENT_LIST_DIR}/HeadlessGame.h
        ${CMAKE_CURRENT_LIST_DIR}/PlainAnswers.h)
    target_include_directories(marlowick_core_fakes PUBLIC ${CMAKE_CURRENT_LIST_DIR})
    target_link_libraries(marlowick_core_fakes PUBLIC marlowick_core marlowick_options Qt6::Test)

    add_library(marlowick_fakes STATIC ${CMAKE_CURRENT_LIST_DIR}/FakeServices.h ${CMAKE_CURRENT_LIST_DIR}/FakeServices.cpp)
    target_include_directories(marlowick_fakes PUBLIC ${CMAKE_CURRENT_LIST_DIR})
    target_link_libraries(marlowick_fakes PUBLIC marlowick_core_fakes marlowick_lib marlowick_options Qt6::Test)
endif()
