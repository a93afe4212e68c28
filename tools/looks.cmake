# looks: the end-to-end tests' quick questions about a screenshot (usage at the top of looks/main.cpp).
pkg_check_modules(PNG REQUIRED IMPORTED_TARGET libpng)
scolo_tool(looks SOURCES ${CMAKE_CURRENT_LIST_DIR}/looks/main.cpp LIBS PkgConfig::PNG)
