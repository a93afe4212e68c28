# Sprite sheets of the field, the centipedes, the player, the bullet, the explosions and the
# creatures, drawn as text grids in data/sprites and composed by makesprites.
file(GLOB makesprites_src CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/makesprites/*.cpp)
scolo_tool(makesprites SOURCES ${makesprites_src} LIBS PkgConfig::ALLEGRO)

file(GLOB sprite_grids CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/data/sprites/*.txt)
scolo_asset(
  OUTPUTS mushroom.pcx stone.pcx deadly.pcx mushKaboom.pcx poisonKaboom.pcx deadlykaboom.pcx
          pedeHead.pcx pedeBody.pcx player.pcx playerkaboom.pcx bullet.pcx enemyKaboom.pcx
          spider.pcx slug.pcx dragonfly.pcx wasp.pcx butterfly.pcx
  COMMAND makesprites ${CMAKE_SOURCE_DIR}/data/sprites
  DEPENDS makesprites ${sprite_grids})

# Optional: a 640 x 480 test frame of every sprite over the grass, for looking at (not a game file).
add_custom_target(sprites_preview
  COMMAND makesprites --preview ${CMAKE_BINARY_DIR}/sprites-preview.pcx
  WORKING_DIRECTORY ${GAME_DIR}
  DEPENDS ${GAME_DIR}/mushroom.pcx
  VERBATIM)
