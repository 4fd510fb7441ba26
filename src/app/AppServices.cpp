/*
 * Keeps one unowned pointer to the installed services; without it a function-local default
 * instance answers.
 */
#include "app/AppServices.h"

namespace nv {

namespace {
IAppServices* g_Services = nullptr;
}

IAppServices& AppServices() {
    if (g_Services) return *g_Services;
    static IAppServices defaults;
    return defaults;
}

void SetAppServices(IAppServices* services) {
    g_Services = services;
}

}  // namespace nv
