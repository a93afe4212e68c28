# fuzz_replay: the mutation fuzzer of recordings and score tables (usage atop fuzz/FuzzMain.cpp). The
# sanitized build runs it for a minute in the suite; longer runs are made by hand.
file(GLOB fuzz_src CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*.cpp)
scolo_objects(fuzz_objs ${ALL_MODULES})
add_executable(fuzz_replay ${fuzz_src} ${CMAKE_CURRENT_LIST_DIR}/../soak/SoakHand.cpp
               ${CMAKE_CURRENT_LIST_DIR}/../soak/SoakGame.cpp ${fuzz_objs} ${sanitizer_src})
scolo_unity(fuzz_replay)
target_include_directories(fuzz_replay PRIVATE ${CMAKE_SOURCE_DIR})
target_link_libraries(fuzz_replay PRIVATE PkgConfig::ALLEGRO PkgConfig::OPENMPT PkgConfig::SDL2 Threads::Threads)
target_compile_definitions(fuzz_replay PRIVATE GAME_DIR="${GAME_DIR}"
                           REPLAY_FIXTURES="${CMAKE_CURRENT_LIST_DIR}/../replay/fixtures")
add_dependencies(fuzz_replay assets)
if(SCOLO_SANITIZE)
  add_test(NAME fuzz_replay COMMAND fuzz_replay --seconds 60 --findings ${CMAKE_BINARY_DIR}/fuzz-findings)
  set_tests_properties(fuzz_replay PROPERTIES TIMEOUT 300 COST 60 ENVIRONMENT "SDL_AUDIODRIVER=dummy")
endif()
