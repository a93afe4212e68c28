# Sound effects and songs: makesounds turns data/sounds/*.txt recipes into WAV files,
# makesongs turns data/songs/*.txt note text into XM modules.

scolo_tool(makesounds SOURCES
  ${CMAKE_CURRENT_LIST_DIR}/makesounds/main.cpp
  ${CMAKE_CURRENT_LIST_DIR}/makesounds/Recipe.cpp
  ${CMAKE_CURRENT_LIST_DIR}/makesounds/Synth.cpp
  ${CMAKE_CURRENT_LIST_DIR}/makesounds/Filter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/makesounds/Mastering.cpp
  ${CMAKE_CURRENT_LIST_DIR}/makesounds/WavFile.cpp)

foreach(sound ding fire bulletHit mushroomExplode poisonExplode playerExplode waspBuzzNormal waspBuzzSlow)
  set(recipe ${CMAKE_SOURCE_DIR}/data/sounds/${sound}.txt)
  scolo_asset(OUTPUTS ${sound}.wav
              COMMAND makesounds ${recipe} ${sound}.wav
              DEPENDS makesounds ${recipe})
endforeach()
