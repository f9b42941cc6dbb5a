/* The font drivers and renderer that the game's fonts need in a browser: TrueType outlines,
 * the one CFF font, the emoji's colour bitmaps through sfnt, and anti-aliased rendering. Any
 * module left out here stays out of the download. */
FT_USE_MODULE( FT_Driver_ClassRec, tt_driver_class )
FT_USE_MODULE( FT_Driver_ClassRec, cff_driver_class )
FT_USE_MODULE( FT_Module_Class, psaux_module_class )
FT_USE_MODULE( FT_Module_Class, psnames_module_class )
FT_USE_MODULE( FT_Module_Class, sfnt_module_class )
FT_USE_MODULE( FT_Renderer_Class, ft_smooth_renderer_class )
