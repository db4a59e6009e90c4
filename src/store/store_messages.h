#pragma once

/// What the message box says when the store refuses or fails.
namespace gm::messages {

constexpr auto invalidName = "Insert a valid name";
constexpr auto duplicateCampaign = "Don't add a campaign with the same name";
constexpr auto duplicateNameMessage = "A file with that name already exists";
constexpr auto duplicatePlayer = "A file with that name already exists.";
constexpr auto couldNotSave = "Could not save";
constexpr auto couldNotDelete = "Could not delete";
constexpr auto couldNotOpenCampaign = "Could not open the campaign";
constexpr auto couldNotReadCampaigns = "Could not read the campaigns";

} // namespace gm::messages
