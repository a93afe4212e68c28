# replaygame: replays recorded games headless as fast as it can and says whether each one ends with
# the score stored with it (usage at the top of replaygame/main.cpp).
scolo_tool(replaygame SOURCES ${CMAKE_CURRENT_LIST_DIR}/replaygame/main.cpp LIBS scolo)
target_compile_definitions(replaygame PRIVATE GAME_DIR="${GAME_DIR}")
