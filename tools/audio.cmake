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

set(makesongs_dir ${CMAKE_CURRENT_LIST_DIR}/makesongs)
scolo_tool(makesongs SOURCES
  ${makesongs_dir}/main.cpp ${makesongs_dir}/Song.cpp ${makesongs_dir}/NoteName.cpp
  ${makesongs_dir}/SongText.cpp ${makesongs_dir}/TrackWriter.cpp ${makesongs_dir}/Arrangement.cpp
  ${makesongs_dir}/SampleMaker.cpp ${makesongs_dir}/XmWriter.cpp
  ${CMAKE_CURRENT_LIST_DIR}/makesounds/Recipe.cpp ${CMAKE_CURRENT_LIST_DIR}/makesounds/Synth.cpp
  ${CMAKE_CURRENT_LIST_DIR}/makesounds/Filter.cpp ${CMAKE_CURRENT_LIST_DIR}/makesounds/Mastering.cpp)

# A listening aid, not part of the game: renders a song to WAV through libopenmpt.
scolo_tool(rendersong SOURCES ${makesongs_dir}/RenderSong.cpp ${CMAKE_CURRENT_LIST_DIR}/makesounds/WavFile.cpp
           LIBS PkgConfig::OPENMPT)

file(GLOB drum_recipes CONFIGURE_DEPENDS ${CMAKE_SOURCE_DIR}/data/songs/drums/*.txt)
foreach(song mainMusic pauseMusic)
  set(text ${CMAKE_SOURCE_DIR}/data/songs/${song}.txt)
  scolo_asset(OUTPUTS ${song}.xm
              COMMAND makesongs ${text} ${song}.xm
              DEPENDS makesongs ${text} ${drum_recipes})
endforeach()
