# listenwave: a listening aid, not a game file. Plays a wave headless at real-time pace with the
# sound library running, for SDL's disk driver to record (usage at the top of listenwave/main.cpp).
scolo_tool(listenwave SOURCES ${CMAKE_CURRENT_LIST_DIR}/listenwave/main.cpp LIBS scolo)
target_compile_definitions(listenwave PRIVATE GAME_DIR="${GAME_DIR}")
