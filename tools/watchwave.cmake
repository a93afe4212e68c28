# watchwave: a viewing aid, not a game file. Plays any wave headless with the real game objects and
# a scripted pointer, and saves frames at chosen ticks (usage at the top of watchwave/main.cpp).
scolo_tool(watchwave SOURCES ${CMAKE_CURRENT_LIST_DIR}/watchwave/main.cpp LIBS scolo)
target_compile_definitions(watchwave PRIVATE GAME_DIR="${GAME_DIR}")
