#pragma once
// A virtual game controller for the tests of the real SDL layer: four axes, twelve buttons and one hat,
// enumerating like a USB controller with the given vendor and product IDs.
#include <SDL.h>

// Attaches the pad and opens the test's own handle on it; nullptr (with SDL_GetError) when SDL refuses.
inline SDL_Joystick* AttachVirtualPad(const char* name, Uint16 vendor, Uint16 product) {
    SDL_VirtualJoystickDesc desc;
    SDL_zero(desc);
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = 4;
    desc.nbuttons = 12;
    desc.nhats = 1;
    desc.vendor_id = vendor;
    desc.product_id = product;
    desc.name = name;
    const int index = SDL_JoystickAttachVirtualEx(&desc);
    return index < 0 ? nullptr : SDL_JoystickOpen(index);
}
