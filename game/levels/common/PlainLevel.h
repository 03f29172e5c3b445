// A level with no behaviour of its own: its template makes the puzzle from interaction components and
// archetypes, wired to the base's methods. The class still exists so the template names its level.
#pragma once

#include "engine/core/Reflection.h"

#define ZN_PLAIN_LEVEL(Class, BaseClass)  \
  class Class : public BaseClass {        \
    ZN_COMPONENT(Class, BaseClass)        \
  };                                      \
  ZN_REGISTER(Class)
