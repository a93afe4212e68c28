# The game's icon: makeicon paints a curled centipede (the small sizes cut from its sprites) and
# writes icon.pcx (the window's icon) into the game folder and the desktop's PNG icons into
# icons/hicolor/<N>x<N>/apps/scolopendra.png in the build folder.
find_package(ZLIB REQUIRED)
set(makeicon_dir ${CMAKE_CURRENT_LIST_DIR}/makeicon)
file(GLOB makeicon_src CONFIGURE_DEPENDS ${makeicon_dir}/*.cpp)
scolo_tool(makeicon
  SOURCES ${makeicon_src} ${CMAKE_CURRENT_LIST_DIR}/makeshellpics/Canvas.cpp
          ${CMAKE_CURRENT_LIST_DIR}/makeshellpics/CentipedePainter.cpp
  LIBS PkgConfig::ALLEGRO ZLIB::ZLIB)

set(icon_root ${CMAKE_BINARY_DIR}/icons)
set(icon_pngs)
foreach(n 16 24 32 48 64 128 256)
  list(APPEND icon_pngs ${icon_root}/hicolor/${n}x${n}/apps/scolopendra.png)
endforeach()
add_custom_command(OUTPUT ${GAME_DIR}/icon.pcx ${icon_pngs}
                   COMMAND makeicon ${icon_root}
                   DEPENDS makeicon ${GAME_DIR}/pedeHead.pcx ${GAME_DIR}/pedeBody.pcx WORKING_DIRECTORY ${GAME_DIR} VERBATIM)
add_custom_target(asset_icon.pcx DEPENDS ${GAME_DIR}/icon.pcx ${icon_pngs})
set_property(GLOBAL APPEND PROPERTY SCOLO_ASSETS ${GAME_DIR}/icon.pcx)
set_property(GLOBAL APPEND PROPERTY SCOLO_ASSET_TARGETS asset_icon.pcx)
