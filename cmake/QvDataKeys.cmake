# The built-in values of the scrambled data files: the start marker of the scrambled stream and
# the 256-byte key of each kind of data file (character tables, and later the dictionary and
# pattern files). They are format obfuscation, not protection: anyone with the program can read
# the files. They are kept out of the source code all the same, as build settings: each value is a
# CMake cache variable whose default is the value this project chose. The program and tools/mkdata
# read the same generated header, so a build with other values reads only the files it wrote.
#
# To add a value, append one call below and use qv::data_keys::<C++ name> after
# #include "core/chardata/data_keys.h":
#   qv_data_key(<C++ name> <cache variable> "<description>" "<hex>" ...)
#       a TCryptKey: 256 bytes as 512 hex digits split into any number of parts
#       (fresh values: python3 -c "import os; print(os.urandom(256).hex().upper())")
#   qv_data_byte(<C++ name> <cache variable> "<description>" <0-255, decimal or 0x..>)
#       a quint8
#   qv_data_uint32(<C++ name> <cache variable> "<description>" <0-4294967295, decimal or 0x..>)
#       a quint32
#   qv_data_text(<C++ name> <cache variable> "<description>" "<text>")
#       a char16_t string (no quote, backslash or line break)

set_property(GLOBAL PROPERTY QV_DATA_KEY_DECLARATIONS "")

function(qv_data_key cxx_name cache_var description)
  string(CONCAT default_hex ${ARGN})
  set(${cache_var} "${default_hex}" CACHE STRING "Data file scrambling: ${description} (512 hex digits)")
  string(REGEX REPLACE "[ \t\r\n]" "" hex "${${cache_var}}")
  if(NOT hex MATCHES "^[0-9A-Fa-f]+$")
    message(FATAL_ERROR "${cache_var} must hold hexadecimal digits only")
  endif()
  string(LENGTH "${hex}" hex_len)
  if(NOT hex_len EQUAL 512)
    message(FATAL_ERROR "${cache_var} must hold 256 bytes (512 hex digits), not ${hex_len} digits")
  endif()
  set(body "")
  foreach(line_start RANGE 0 511 32)
    string(SUBSTRING "${hex}" ${line_start} 32 line_hex)
    string(REGEX REPLACE "([0-9A-Fa-f][0-9A-Fa-f])" "0x\\1, " line "${line_hex}")
    string(STRIP "${line}" line)
    string(APPEND body "    ${line}\n")
  endforeach()
  set_property(GLOBAL APPEND_STRING PROPERTY QV_DATA_KEY_DECLARATIONS
    "// ${description} (${cache_var})\ninline constexpr TCryptKey ${cxx_name}{{\n${body}}};\n\n")
endfunction()

function(qv_data_byte cxx_name cache_var description default_value)
  set(${cache_var} "${default_value}" CACHE STRING "Data file scrambling: ${description} (0-255)")
  math(EXPR number "${${cache_var}}")
  math(EXPR value "${${cache_var}}" OUTPUT_FORMAT HEXADECIMAL)
  if(number LESS 0 OR number GREATER 255)
    message(FATAL_ERROR "${cache_var} must be a byte value from 0 to 255")
  endif()
  set_property(GLOBAL APPEND_STRING PROPERTY QV_DATA_KEY_DECLARATIONS
    "// ${description} (${cache_var})\ninline constexpr quint8 ${cxx_name} = ${value};\n\n")
endfunction()

function(qv_data_uint32 cxx_name cache_var description default_value)
  set(${cache_var} "${default_value}" CACHE STRING "Data file scrambling: ${description} (32-bit)")
  math(EXPR number "${${cache_var}}")
  math(EXPR value "${${cache_var}}" OUTPUT_FORMAT HEXADECIMAL)
  if(number LESS 0 OR number GREATER 4294967295)
    message(FATAL_ERROR "${cache_var} must be an unsigned 32-bit value")
  endif()
  set_property(GLOBAL APPEND_STRING PROPERTY QV_DATA_KEY_DECLARATIONS
    "// ${description} (${cache_var})\ninline constexpr quint32 ${cxx_name} = ${value}u;\n\n")
endfunction()

function(qv_data_text cxx_name cache_var description default_value)
  set(${cache_var} "${default_value}" CACHE STRING "Data file scrambling: ${description} (text)")
  if("${${cache_var}}" MATCHES "[\"\\\r\n]")
    message(FATAL_ERROR "${cache_var} may not hold quotes, backslashes or line breaks")
  endif()
  set_property(GLOBAL APPEND_STRING PROPERTY QV_DATA_KEY_DECLARATIONS
    "// ${description} (${cache_var})\ninline constexpr char16_t ${cxx_name}[] = u\"${${cache_var}}\";\n\n")
endfunction()

# The byte that ends the random start padding of every scrambled stream.
qv_data_byte(StartMarker QV_DATA_START_MARKER
  "start marker of every scrambled data stream" 0xC5)

qv_data_key(MandCharKey QV_DATA_KEY_MAND_CHAR
  "key of the Mandarin character file (MandChar.qv1/.qv2)"
  "56401866A614C649756C421C600DD098776E8BB9D2C5BB2B9F8C3967B93C53A7"
  "35AF1BD82820ADC3A253D16344B89A6055B749A6408BAEE0431095635D6585A0"
  "9675396D338193EDF5CFC9DA1F6501DB7B37FF93FC026C94B84568FD90A09C18"
  "73D0F81B8C91150C80844A9F7B207068064D0DCD8FD1E540F08741C76295D209"
  "7FB68E7A108827044271C4B13DCBEA16ADA299BF3B474A78A4423F716CD822EB"
  "1C619878D365244A367CE57F35408CEAE0F024A58939B1654212BCA319703786"
  "4CB66C29E289DC659845058380EA37B0EB8E8A4728B5C78B26B845DF740CE09B"
  "E28ECEEECB356885EA9A89E021DB4EB730C83AAE903CAAD0FA5AC45DF44E1B11")

qv_data_key(CantCharKey QV_DATA_KEY_CANT_CHAR
  "key of the Cantonese character file (CantChar.qv1/.qv2)"
  "A7C74224BBBE4DFB351FEE2EB3BC33420A4E235B34B4CB7FD1D5436388F9972C"
  "997241BEDACF4622343C255D784D6BB97B623FDCEA1C19F955B9957448C7891F"
  "0ADDB63BC02341771E442E9F65BAAA81264F89892E1ACB4465CB1F2143AFA69B"
  "205A5765B264B425E84E104B996492936489B61395658D535C95EC7CBB7F4BB6"
  "F5278A77EB3F0B7EFB9F1BD733CDCFB63E9744FCD5FD46D69040E698B750EE89"
  "E856CCCDBFAD098A91AE0FA1353975CF182BD444436D5AF27530630CC8324734"
  "A4C14B4371AE2AD5BE33199507FCB9E89F37E08F1AC10E854FA7CAF4EB9CF3C7"
  "39F5B429CFEA90DE3B6C2244741BD07260550B5798E0A580409AF851A1068B70")

qv_data_key(RadicalsKey QV_DATA_KEY_RADICALS
  "key of the radical file (Radicals.qv1/.qv2)"
  "1A2FB9856F316848F23D9DD52F7A4EF637D9524E2547B3B0DC525A7E0EE206A0"
  "3B8ACB6A36EBE8EB00E419B5BC0C6B24386C690A6E252AF08AED165D0D87680F"
  "E89FE7012830668867CD2BEC20EF257C0F8FBAF6C7837D717F980E3FB62ABCCE"
  "1CF7D0E3B0ACC35C6E371413FB5473C83071D83348BD7DBE4A77DF01A5F87D92"
  "B0092CF00687F8C7E1E11CA33846A601D34263AC1EB139045DFD471708F61CCF"
  "F85D4047B8B35990D40C3E06EF0E8E4301F8092B6E8A59A3A800DE1CA2680EEF"
  "41AED78B78B6198A304D2722D91C2D0A21495D860872A599FCCD5374226A8B0A"
  "7757DC16BE9DC3D3643C9C7EE55D2D43BA2427F9A368B38DC0DCC9F804EC5089")

qv_data_key(CharInfoKey QV_DATA_KEY_CHAR_INFO
  "key of the character information file (CharInfo.qv1/.qv2)"
  "6D193C0659B658891E7333BABA3B55F0B418A2BC8CC18234F1E8EF786ADC7E97"
  "8A85F86234F8F0163054D7FFC0B00A44B6DB380BC69A0FF7A281619C9376D07E"
  "011A5BBB62ABC06500F6B1B525ACCC19CF6134A63497497B8B73CCAC08B7CC64"
  "13688D847A4699DF57A7C3B2F484F2E7094941D2FCE571CD78C57F7FBED273B1"
  "A3462C12F5F0391ADA5444A7A575EFBADFDC780E87630E0B286410C44FB1F76A"
  "60BBDDF7C21B4343EFBDF2F70801AA324AA3E64C4CB696478E283B86F1124478"
  "D01886D741B623540EEAEE982C80B56E8ABE72A40C4B1C11B92C497C8C93334D"
  "43E6389A47718B10CF925911E3FC9F41E15E786ACAD973E95E835199143322AD")

# The dictionary file (MainDict.qv1): the initial checksum of the content seed, the masks of the
# stored seed and of the lengths and counts, the key table and the filler text of the header.
qv_data_uint32(DictSeedStart QV_DATA_DICT_SEED_START
  "initial checksum value of the dictionary file's content seed" 0x1E57F634)
qv_data_uint32(DictSeedMask QV_DATA_DICT_SEED_MASK
  "mask of the dictionary file's stored seed" 0x45D039B2)
qv_data_uint32(DictCountMask QV_DATA_DICT_COUNT_MASK
  "mask of the dictionary file's lengths and counts" 0x7D73474B)
qv_data_text(DictFiller QV_DATA_DICT_FILLER
  "filler text of the dictionary file's header (three characters)" "QvD")
qv_data_key(DictKey QV_DATA_KEY_DICT
  "key table of the dictionary file (MainDict.qv1)"
  "E5A2246DD5F3D72A65204A6368827C2C1F64AF75B00581A7E4E1D896C5BC2A3F"
  "CB8E60ED2D725EA22180A8869A6DA731C404F41A85FB2535AADF676F5B16B988"
  "61169392F2B1448750D87D66F3DA7B15474C9E8EA7327ECA4A694DAC6FF93F8E"
  "341BB00101B7D0DCD45195DEBE818E150481C8E61FE979F54E530E0713361577"
  "D91B4E33BF4B6FD267E3F4217C6993F359E8C9425055BAD2909F99DFD37A161F"
  "0C95253BA133B83BE012D63B764C68ADB6080B0D39A93DD08AA155A6529CCA61"
  "965BCCB52696EF99711B28B7E36F5D97357D1F543F1EE9949FDA8AB79F492BFD"
  "21197ECCC29F562B6172F93C2F4F7CEE71CBE1323C358679293F24BB22ECA5AA")

qv_data_key(SegmentsKey QV_DATA_KEY_SEGMENTS
  "key of the custom segment file (CustSgmt.qv1/.qv2)"
  "4E0E55DEB08044D248EED003AE8AEFAB14698C381A58E26A3347FD0B419C6132"
  "537B0A4D1EECE1C05238101895A5B8799288D074A91AF6B1C947AD0EBAF0E8EF"
  "C3F2F46E5F8DF3CEC2DB95207910E10F9A42DCA3507DBFEB4E05EA2E13763C77"
  "9A96E293AFDAE5289E3369BD5CAA07CB1499C2F482115EDE380749251F39A4AB"
  "D4831D5F4BC9B3222BF500D60C55311E2A2088086DEFABC31E81E89EB273560D"
  "A70CD149DD3F20DBF4D3AE2CF2C7EF56CE038B5E0689FE5329DC6C3274A13D22"
  "621573A38288B0A70B9AD46C51CDA793933A8BBBF51A0A8106339D442AEB562A"
  "E670409F542255FBA42AADB2336EACD2C332C3D55ACD09E5A376884DF6AAB05C")

qv_data_key(PatternsKey QV_DATA_KEY_PATTERNS
  "key of the romanization pattern file (RomPatts.qv1/.qv2)"
  "171557FCC86C2FE6D327FA8872ED1BF0694F4B347B9B0BE3266D915BE87C1ED5"
  "0657D83B0BBFD8D2655D0BE932F39894873A93FE9AEC7DFF4CED9CE7CDF8381C"
  "9C493C27E747E4BDEDECD8A16DBF91F6B70989276ABAD668FCF143F15B306BEC"
  "4CFB06DE64D1930A423A5AD3294E5C590BE3A42E87E5675ACA825C3B2120FBBC"
  "9C548FE10EC87FF7D9A1666C6984634FF2B07F0BEEFA82D6E4C20E0B90799F82"
  "D0A68C8A209CFD944CD6D7693DAFC78A5775ADD9195B1860B9A95BA7567DF9A3"
  "6404E4CDD62F3E2EDEE2AF6E777FA4E80C89EC098E25BA68834EAEF1A81FE1A2"
  "E9A6C214A452642C59392B7F68092CD4A4D8364F5618B9B311AAE6960BC6DC2C")

# Writes the header with every value declared above.
function(qv_write_data_keys_header template output)
  get_property(QV_DATA_KEY_DECLARATIONS GLOBAL PROPERTY QV_DATA_KEY_DECLARATIONS)
  configure_file(${template} ${output} @ONLY)
endfunction()
