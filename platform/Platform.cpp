// Device SDK stand-ins live in this layer.
namespace zn::platform {}
