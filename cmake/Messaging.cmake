# The message broker that characters are imported through; see docs/import.md.

set(GM_BROKER_HOST "localhost" CACHE STRING "Host name of the MQTT broker")
set(GM_BROKER_PORT "1883" CACHE STRING "Port of the MQTT broker")
option(GM_BROKER_TLS "Reach the broker over TLS, verifying its certificate" OFF)
set(GM_SUBSCRIBE_KEY "subkey00000000-0000-0000-0000-000000000000"
    CACHE STRING "Sent to the broker as the user name")
set(GM_PUBLISH_KEY "pubkey00000000-0000-0000-0000-000000000000"
    CACHE STRING "Sent to the broker as the password")
set(GM_CLIENT_ID "gm-companion" CACHE STRING "Start of the identifier sent to the broker")

if(NOT GM_BROKER_PORT MATCHES "^[1-9][0-9]*$" OR GM_BROKER_PORT GREATER 65535)
    message(FATAL_ERROR "GM_BROKER_PORT must be a number from 1 to 65535")
endif()

find_package(Threads REQUIRED)
find_package(PkgConfig REQUIRED)
pkg_check_modules(Mosquitto REQUIRED IMPORTED_TARGET libmosquitto>=2.0)
