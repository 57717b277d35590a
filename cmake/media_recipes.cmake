# Sounds and videos made at build time from text recipes (the format is in docs/sound_recipes.md).
#
# mw_media_recipes(TARGET <target> KIND sound|video OUTPUT_DIR <dir> RECIPES <files...>)
# Each recipe <name>.recipe becomes <dir>/<name>.wav (sound) or <dir>/<name>.mp4 (video). The target is built with
# everything; a recipe that changes is made again.

find_program(MW_SOX sox)
find_program(MW_FFMPEG ffmpeg)
set(MW_MEDIA_SCRIPT ${CMAKE_CURRENT_LIST_DIR}/make_media.cmake)

function(mw_media_recipes)
  cmake_parse_arguments(M "" "TARGET;KIND;OUTPUT_DIR" "RECIPES" ${ARGN})
  if(M_KIND STREQUAL "sound")
    set(tool ${MW_SOX})
    set(ext wav)
  else()
    set(tool ${MW_FFMPEG})
    set(ext mp4)
  endif()
  if(NOT tool)
    message(FATAL_ERROR "Making the ${M_KIND} recipes needs ${M_KIND} tools: see scripts/packages.txt (sox, ffmpeg)")
  endif()
  set(outputs)
  foreach(recipe IN LISTS M_RECIPES)
    get_filename_component(name ${recipe} NAME_WE)
    set(out ${M_OUTPUT_DIR}/${name}.${ext})
    add_custom_command(OUTPUT ${out}
      COMMAND ${CMAKE_COMMAND} -DKIND=${M_KIND} -DTOOL=${tool} -DRECIPE=${recipe} -DOUTPUT=${out} -P ${MW_MEDIA_SCRIPT}
      DEPENDS ${recipe} ${MW_MEDIA_SCRIPT}
      COMMENT "Making ${M_KIND} ${name}.${ext}"
      VERBATIM)
    list(APPEND outputs ${out})
  endforeach()
  add_custom_target(${M_TARGET} ALL DEPENDS ${outputs})
endfunction()
