/*
 * Checks how the names used on the bus are derived from the application id: the service is the id
 * itself, and the path, interface and error names are built from it.
 */
#include "ControlAddress.h"

#include <gtest/gtest.h>

namespace {

TEST(ControlAddress, FollowsTheApplicationId)
{
    const ControlBusAddress address = controlBusAddress("org.example.hourwick");
    EXPECT_EQ(address.service, "org.example.hourwick");
    EXPECT_EQ(address.path, "/org/example/hourwick");
    EXPECT_EQ(address.interface, "org.example.hourwick.Timer");
    EXPECT_EQ(address.refusedError, "org.example.hourwick.Error.Refused");
    EXPECT_EQ(address.failedError, "org.example.hourwick.Error.Failed");
}

TEST(ControlAddress, PathHoldsOnlyWhatObjectPathsMay)
{
    // A bus name may hold "-", an object path may not.
    EXPECT_EQ(controlBusAddress("org.my-host.hourwick").path, "/org/my_host/hourwick");
    // The service keeps its hyphen; the underscore replaces it in the path alone.
    EXPECT_EQ(controlBusAddress("org.my-host.hourwick").service, "org.my-host.hourwick");
    EXPECT_EQ(controlBusAddress("com.Example_2.app").path, "/com/Example_2/app");
}

} // namespace
