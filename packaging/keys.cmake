# tirvo_keys(<tirvo_key.txt> <roff var> <appstream var>): the mouse and key table of the help
# file as manual page paragraphs and as AppStream list items, so the help file stays the one
# place where the keys are written down. An entry is a line indented by two blanks whose input
# and action are separated by two blanks or more; an input that runs over several lines carries
# no action until its last line.

function(_tirvo_roff text out)
  string(REPLACE "\\" "\\e" text "${text}")
  string(REPLACE "-" "\\-" text "${text}")
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

function(tirvo_keys file roff_out appstream_out)
  file(STRINGS ${file} lines ENCODING UTF-8)
  set(roff "")
  set(appstream "")
  set(input "")  # the input of an entry that runs over several lines
  foreach(line IN LISTS lines)
    if(line MATCHES "^([A-Z][a-z]+)$")  # a section: Mouse, Keys
      _tirvo_roff("${CMAKE_MATCH_1}" section)
      string(APPEND roff ".SS ${section}\n")
    elseif(line MATCHES "^  ([^ ]|[^ ].*[^ ])   *([^ ].*)$")
      string(STRIP "${input} ${CMAKE_MATCH_1}" what)
      set(action "${CMAKE_MATCH_2}")
      set(input "")
      _tirvo_roff("${what}" roff_what)
      _tirvo_roff("${action}" roff_action)
      string(APPEND roff ".TP\n.B ${roff_what}\n${roff_action}\n")
      _tirvo_xml_escape("${what}: ${action}" item)
      string(APPEND appstream "        <li>${item}</li>\n")
    elseif(line MATCHES "^  ([^ ].*)$")
      string(STRIP "${input} ${CMAKE_MATCH_1}" input)
    endif()
  endforeach()
  set(${roff_out} "${roff}" PARENT_SCOPE)
  set(${appstream_out} "${appstream}" PARENT_SCOPE)
endfunction()
