# Shared by the scripts that generate styles classes from a colour table: one
# row per colour property, "property<TAB>key" with an optional
# "<TAB>getter<TAB>signal" where the names do not follow the rule
# (Get/signal...Changed over the property name).

# Reads TABLE and sets, in the caller's scope, _props, _getters, _signals,
# _bodies (getters of CLASS) and _count. PROPERTY_REGEX checks each property
# name; with DROP_S_PREFIX a leading "s" before a capital letter is dropped
# from the derived names.
function(poker_color_rows)
  cmake_parse_arguments(ARG "DROP_S_PREFIX" "TABLE;CLASS;PROPERTY_REGEX" "" ${ARGN})
  file(STRINGS "${ARG_TABLE}" _rows ENCODING UTF-8)
  set(_props "")
  set(_getters "")
  set(_signals "")
  set(_bodies "")
  set(_count 0)
  foreach(_row IN LISTS _rows)
    if(_row STREQUAL "" OR _row MATCHES "^#")
      continue()
    endif()
    string(REPLACE "\t" ";" _cells "${_row}")
    list(LENGTH _cells _n)
    list(GET _cells 0 _prop)
    list(GET _cells 1 _key)
    if(NOT _prop MATCHES "${ARG_PROPERTY_REGEX}" OR NOT _key MATCHES "^[a-z][a-z0-9.]*$")
      message(FATAL_ERROR "bad colour row in ${ARG_TABLE}: ${_row}")
    endif()
    if(_n GREATER 3)
      list(GET _cells 2 _getter)
      list(GET _cells 3 _signal)
    else()
      set(_stem "${_prop}")
      if(ARG_DROP_S_PREFIX AND _stem MATCHES "^s[A-Z]")
        string(SUBSTRING "${_stem}" 1 -1 _stem)
      endif()
      string(SUBSTRING "${_stem}" 0 1 _first)
      string(SUBSTRING "${_stem}" 1 -1 _rest)
      string(TOUPPER "${_first}" _first)
      set(_getter "Get${_first}${_rest}")
      set(_signal "signal${_first}${_rest}Changed")
    endif()
    string(APPEND _props "    Q_PROPERTY(QColor ${_prop} READ ${_getter} NOTIFY ${_signal})\n")
    string(APPEND _getters "    QColor ${_getter}() const;\n")
    string(APPEND _signals "    void ${_signal}();\n")
    string(APPEND _bodies "QColor ${ARG_CLASS}::${_getter}() const { return GetColor(\"${_key}\"); }\n")
    math(EXPR _count "${_count} + 1")
  endforeach()
  foreach(_var _props _getters _signals _bodies _count)
    set(${_var} "${${_var}}" PARENT_SCOPE)
  endforeach()
endfunction()

# Rewrites PATH only when TEXT differs, so that an unchanged table does not
# rebuild.
function(poker_write_if_changed path text)
  set(_old "")
  if(EXISTS "${path}")
    file(READ "${path}" _old)
  endif()
  if(NOT _old STREQUAL "${text}")
    file(WRITE "${path}" "${text}")
  endif()
endfunction()
