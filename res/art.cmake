# Embeds the committed art and sounds (made by generator/, `make art`) in glim_res under :/images,
# :/cursors, :/toolbar, :/icons and :/sounds.
file(GLOB_RECURSE _art_files CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR}
    ${CMAKE_CURRENT_SOURCE_DIR}/images/*.png ${CMAKE_CURRENT_SOURCE_DIR}/cursors/*.png
    ${CMAKE_CURRENT_SOURCE_DIR}/toolbar/*.png ${CMAKE_CURRENT_SOURCE_DIR}/icons/*.png
    ${CMAKE_CURRENT_SOURCE_DIR}/sounds/*.wav)
qt_add_resources(glim_res glimmerix_art PREFIX / BASE ${CMAKE_CURRENT_SOURCE_DIR} FILES ${_art_files})
