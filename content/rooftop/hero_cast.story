# The event heroes, who may speak in any story. The number is that of the figure.
person 98 Qiao | Qiao | 巧兒
person 99 Hu | Hu | 小虎
person 100 Shan | Shan | 山爺
person 101 Ruyi | Ruyi | 如意
person 102 Mian | Mian | 綿綿
person 103 Tie | Tie | 鐵姑
