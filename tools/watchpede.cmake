# watchpede: a viewing aid, not a game file. Runs the centipede swarm on a generated field for a
# few thousand ticks, shoots a few segments and saves frames as PCX for looking at.
scolo_tool(watchpede SOURCES ${CMAKE_CURRENT_LIST_DIR}/watchpede/main.cpp LIBS scolo)
target_compile_definitions(watchpede PRIVATE GAME_DIR="${GAME_DIR}")
