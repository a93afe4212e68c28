# firstmap: a stand-in window manager for the end-to-end tests that prints what each window carries
# (title, class name, icon) at the moment it asks to be shown (usage at the top of firstmap/main.cpp).
scolo_tool(firstmap SOURCES ${CMAKE_CURRENT_LIST_DIR}/firstmap/main.cpp LIBS PkgConfig::X11)
