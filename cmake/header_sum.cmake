# Writes the sum of a precompiled header: its key and the text of every file that went into it, named by its path
# inside the checkout. The compiler cache hashes this sum in place of the header, which holds the checkout's own paths,
# so that every checkout shares the cache.
# A header precompiled on top of another (BASE_SUM, that one's sum) takes that sum in, for the other holds paths too.
#   cmake -DDEPFILE=game.pch.d -DSUM=game.pch.sum -DKEY="compiler and flags" -DROOT=checkout [-DBASE_SUM=base.pch.sum]
#         -P header_sum.cmake
file(READ ${DEPFILE} deps)
string(REPLACE "\\\n" " " deps "${deps}")
string(REGEX REPLACE "^[^:]*:" "" deps "${deps}")
separate_arguments(files UNIX_COMMAND "${deps}")
set(text "${KEY}")
if(BASE_SUM)
  file(READ ${BASE_SUM} base)
  string(APPEND text "\n${base}")
endif()
foreach(file IN LISTS files)
  if(file MATCHES "[.]pch$")
    continue()
  endif()
  file(MD5 ${file} hash)
  cmake_path(IS_PREFIX ROOT ${file} NORMALIZE inside)
  if(inside)
    file(RELATIVE_PATH file ${ROOT} ${file})
  endif()
  string(APPEND text "\n${file} ${hash}")
endforeach()
string(MD5 sum "${text}")
file(WRITE ${SUM} "${sum}\n")
