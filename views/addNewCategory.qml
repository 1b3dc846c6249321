import Quibbet

// The new-category screen: the name input, the save picture and the notice.
InputScreenLook {}
