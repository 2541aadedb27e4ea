# Run as a script (cmake -P) by the browser build: copies the page, the scene data (without its
# indentation) and the built content into the site folder, lists the content's files in
# content/files.txt, and puts a brotli and a gzip copy beside every file (FILE.br, FILE.gz) for
# servers that send them as they are (scripts/web sends a copy only when it is smaller), PNGs
# recompressed losslessly with optipng (the thumbnail pages cut to a palette first).
# Copies are remade only when their file changed.
file(MAKE_DIRECTORY "${SITE}/assets" "${SITE}/content")
file(GLOB page "${SOURCE}/web/*")
list(FILTER page EXCLUDE REGEX "/sw\\.js$")  # written below, with the site's files in it
list(FILTER page EXCLUDE REGEX "/headers\\.txt$")  # the servers' security headers, not a page file
file(COPY ${page} DESTINATION "${SITE}")
if(NOT EXISTS "${CONTENT}/data/scene.json")
  message(FATAL_ERROR "no built content in ${CONTENT}: the native build makes it (scripts/web does first)")
endif()
# The scene data without the indentation it is written with for people to read: two thirds of the
# scene's file is spaces, which a slow phone's game would read and skip before its first frame.
find_program(PYTHON python3 REQUIRED)
foreach(data scene pictures)
  execute_process(COMMAND "${PYTHON}" -c [[
import json, sys
text = json.dumps(json.load(open(sys.argv[1], encoding="utf-8")), ensure_ascii=False, separators=(",", ":"))
try:
    same = open(sys.argv[2], encoding="utf-8").read() == text
except OSError:
    same = False
if not same:
    open(sys.argv[2], "w", encoding="utf-8").write(text)
]] "${CONTENT}/data/${data}.json" "${SITE}/assets/${data}.json" COMMAND_ERROR_IS_FATAL ANY)
endforeach()
# What the content no longer has (or no longer ships) leaves the site too.
file(GLOB_RECURSE held RELATIVE "${SITE}/content" "${SITE}/content/*")
list(FILTER held EXCLUDE REGEX "(\\.(br|gz)|^files\\.txt)$")
foreach(f ${held})
  if(NOT EXISTS "${CONTENT}/${f}" OR f MATCHES "\\.wav$")
    file(REMOVE "${SITE}/content/${f}")
  endif()
endforeach()
# The sounds go as Ogg Vorbis; their WAV masters stay in the native build.
file(COPY "${CONTENT}/" DESTINATION "${SITE}/content" PATTERN ".*" EXCLUDE PATTERN "*.wav" EXCLUDE PATTERN "data" EXCLUDE)
file(GLOB_RECURSE files RELATIVE "${SITE}/content" "${SITE}/content/*")
list(FILTER files EXCLUDE REGEX "\\.(br|gz)$")
list(REMOVE_ITEM files files.txt)
list(SORT files)
list(JOIN files "\n" listing)
set(index "${SITE}/content/files.txt")
if(EXISTS "${index}")
  file(READ "${index}" before)
endif()
if(NOT before STREQUAL "${listing}\n")
  file(WRITE "${index}" "${listing}\n")
endif()

# A PNG new to the site (no compressed copy of it yet) is recompressed losslessly: the atlas tool
# writes its pages quickly, not small (the interface's page shrinks by two fifths). Its time is kept,
# so the copy from the content stays current.
# The thumbnail pages are first cut to a palette of 256 colours (pngquant, dithered): the list draws
# them small, and at half their size a first visit can keep them for offline play.
find_program(OPTIPNG optipng REQUIRED)
find_program(PNGQUANT pngquant REQUIRED)
file(GLOB_RECURSE pictures "${SITE}/*.png")
foreach(f ${pictures})
  if(NOT EXISTS "${f}.br" OR "${f}" IS_NEWER_THAN "${f}.br")
    if(f MATCHES "/content/atlas/thumbs-[0-9]+\\.png$")
      # It keeps the content's time, as optipng's copy does. 98: the palette copy would be larger,
      # and the page stays as it is.
      execute_process(COMMAND "${PNGQUANT}" --force --skip-if-larger --speed 3 --output "${f}.palette" "${f}"
                      RESULT_VARIABLE failed)
      if(NOT failed)
        execute_process(COMMAND touch -r "${f}" "${f}.palette" COMMAND_ERROR_IS_FATAL ANY)
        file(RENAME "${f}.palette" "${f}")
      elseif(NOT failed EQUAL 98)
        message(FATAL_ERROR "could not cut ${f} to a palette")
      endif()
    endif()
    execute_process(COMMAND "${OPTIPNG}" -quiet -o2 -preserve "${f}" RESULT_VARIABLE failed)
    if(failed)
      message(FATAL_ERROR "could not recompress ${f}")
    endif()
  endif()
endforeach()

# The service worker, with the site's files and their content hashes written in (web/sw.js holds an
# empty list), rewritten only when one of them changed.
file(GLOB_RECURSE listed RELATIVE "${SITE}" "${SITE}/*")
list(FILTER listed EXCLUDE REGEX "(\\.(br|gz)|^sw\\.js)$")
list(SORT listed)
set(hashes "")
foreach(f ${listed})
  file(SHA256 "${SITE}/${f}" hash)
  string(SUBSTRING "${hash}" 0 16 hash)
  string(APPEND hashes "\n  \"${f}\": \"${hash}\",")
endforeach()
file(READ "${SOURCE}/web/sw.js" worker)
string(REPLACE "const FILES = {};" "const FILES = {${hashes}\n};" worker "${worker}")
set(before "")
if(EXISTS "${SITE}/sw.js")
  file(READ "${SITE}/sw.js" before)
endif()
if(NOT before STREQUAL worker)
  file(WRITE "${SITE}/sw.js" "${worker}")
endif()

find_program(BROTLI brotli REQUIRED)
find_program(GZIP gzip REQUIRED)
file(GLOB_RECURSE copies "${SITE}/*.br" "${SITE}/*.gz")
foreach(c ${copies})
  string(REGEX REPLACE "\\.(br|gz)$" "" f "${c}")
  if(NOT EXISTS "${f}")
    file(REMOVE "${c}")
  endif()
endforeach()
file(GLOB_RECURSE served "${SITE}/*")
list(FILTER served EXCLUDE REGEX "\\.(br|gz)$")
foreach(f ${served})
  if(NOT EXISTS "${f}.br" OR "${f}" IS_NEWER_THAN "${f}.br")
    # -n: the copy gets the time it was made (not its file's), which is what says it is current.
    execute_process(COMMAND "${BROTLI}" -q 11 -n -f -o "${f}.br" "${f}" RESULT_VARIABLE failed)
    file(CHMOD "${f}.br" PERMISSIONS OWNER_READ OWNER_WRITE GROUP_READ WORLD_READ)
  endif()
  if(NOT failed AND (NOT EXISTS "${f}.gz" OR "${f}" IS_NEWER_THAN "${f}.gz"))
    execute_process(COMMAND "${GZIP}" -9 -n -k -f "${f}" RESULT_VARIABLE failed)
    file(TOUCH "${f}.gz")  # gzip gives its copy the file's time
  endif()
  if(failed)
    message(FATAL_ERROR "could not compress ${f}")
  endif()
endforeach()
