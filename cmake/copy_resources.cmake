# Copies the data folder SRC (when it exists) to DST.
if(EXISTS "${SRC}")
  file(MAKE_DIRECTORY "${DST}")
  file(COPY "${SRC}/" DESTINATION "${DST}")
endif()
