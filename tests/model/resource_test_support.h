#pragma once
// Takes the embedded resources away for the life of the object, so a test can see how the
// loaders fail.

int qInitResources_tavrel_data();
int qCleanupResources_tavrel_data();

struct ResourcesWithdrawn {
    ResourcesWithdrawn() { qCleanupResources_tavrel_data(); }
    ~ResourcesWithdrawn() { qInitResources_tavrel_data(); }
    ResourcesWithdrawn(const ResourcesWithdrawn&) = delete;
    ResourcesWithdrawn& operator=(const ResourcesWithdrawn&) = delete;
};
