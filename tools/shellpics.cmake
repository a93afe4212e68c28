# Shell pictures: makeshellpics paints grass.pcx, title.pcx, tick.pcx, cursor.pcx,
# scoloBGBlack.pcx and spiderBGBlack.pcx; the title's letters come from DejaVu Sans Bold.
find_file(SCOLO_DEJAVU_BOLD DejaVuSans-Bold.ttf PATHS /usr/share/fonts/truetype/dejavu NO_DEFAULT_PATH)
if(NOT SCOLO_DEJAVU_BOLD)
  message(FATAL_ERROR "DejaVuSans-Bold.ttf not found in /usr/share/fonts/truetype/dejavu: install fonts-dejavu-core")
endif()

set(shellpics_dir ${CMAKE_CURRENT_SOURCE_DIR}/makeshellpics)
file(GLOB shellpics_src CONFIGURE_DEPENDS ${shellpics_dir}/*.cpp)
list(REMOVE_ITEM shellpics_src ${shellpics_dir}/shellpreview.cpp)
scolo_tool(makeshellpics
  SOURCES ${shellpics_src} ${CMAKE_CURRENT_SOURCE_DIR}/makefonts/GlyphRenderer.cpp
  LIBS PkgConfig::ALLEGRO PkgConfig::FREETYPE)

set(shellpics_data ${CMAKE_SOURCE_DIR}/data/shellpics)
file(GLOB shellpics_art CONFIGURE_DEPENDS ${shellpics_data}/*.txt)
scolo_asset(OUTPUTS grass.pcx title.pcx tick.pcx scoloBGBlack.pcx spiderBGBlack.pcx cursor.pcx
  COMMAND makeshellpics ${shellpics_data} ${SCOLO_DEJAVU_BOLD}
  DEPENDS makeshellpics ${shellpics_art} ${SCOLO_DEJAVU_BOLD})

# A look at the pictures in context: run it in the game folder, e.g. `shellpreview /tmp`.
scolo_tool(shellpreview SOURCES ${shellpics_dir}/shellpreview.cpp LIBS PkgConfig::ALLEGRO)
